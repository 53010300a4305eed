/*
 * Gives the four shared references their storage; each is null until the registry's set-up fills
 * it, so none may be followed earlier.
 */
#include "app/StartUpOwned.h"

#include "behaviours/heroes/BanterEventManager.h"
#include "economy/LevelChecker.h"
#include "gui/images/LoadingManager.h"
#include "link/NotificationManager.h"

namespace zanderly::app {

Ref<gui::LoadingManager> StartUpOwned::loading;
Ref<link::NotificationManager> StartUpOwned::notifications;
Ref<behaviours::BanterEventManager> StartUpOwned::banter;
Ref<economy::LevelChecker> StartUpOwned::levelCheck;

} // namespace zanderly::app
