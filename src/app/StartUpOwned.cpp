#include "app/StartUpOwned.h"

#include "economy/LevelChecker.h"
#include "gui/images/LoadingManager.h"
#include "shell/NotificationManager.h"
#include "world/banter/BanterEventManager.h"

namespace zanderly::app {

Ref<gui::LoadingManager> StartUpOwned::loading;
Ref<shell::NotificationManager> StartUpOwned::notifications;
Ref<world::BanterEventManager> StartUpOwned::banter;
Ref<economy::LevelChecker> StartUpOwned::levelCheck;

} // namespace zanderly::app
