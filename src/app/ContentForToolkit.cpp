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

Value ContentForToolkit::row(std::string_view table, std::string_view id,
                             std::initializer_list<std::string_view> optional) const {
    return G::cnt->getData(table, id, optional);
}

Value ContentForToolkit::parameter(std::string_view name) const {
    return G::cnt->getParameter(name);
}

} // namespace zanderly::app
