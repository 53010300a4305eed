#include "app/ContentForToolkit.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::app {

std::string ContentForToolkit::text(int number) const {
    return G::cnt->getLockit(number);
}

std::string ContentForToolkit::propertyPicture(std::string_view property) const {
    return G::cnt->getData(T::PROPERTIES, std::string(property))["img"].textOr(property);
}

} // namespace zanderly::app
