/*
 * Turns a reminder kind into the fixed text used in the manager's log lines; a number outside the
 * enumeration passes through the switch and gives "Unknown".
 */
#include "player/notifications/notification_type.h"

const char* NotificationTypeName(NotificationType type) {
    switch (type) {
        case NotificationType::None: return "None";
        case NotificationType::EnergyRefilled: return "EnergyRefilled";
        case NotificationType::SpawnerReady: return "SpawnerReady";
        case NotificationType::ChestReady: return "ChestReady";
        case NotificationType::InActivity: return "InActivity";
        case NotificationType::FactoryInstalled: return "FactoryInstalled";
        case NotificationType::CropsReady: return "CropsReady";
    }
    return "Unknown";
}
