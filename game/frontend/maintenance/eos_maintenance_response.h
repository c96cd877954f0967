#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

/// As much of the status page as the game reads.
namespace orvale {

/// The page writes null for an empty list, and may for an entry. Both are passed over.
template <class T>
struct StatusPageList : std::vector<T> {};

template <class T>
struct Codec<StatusPageList<T>> {
    static void Read(const DataNode& node, StatusPageList<T>& list) {
        if (node.IsNull()) return;
        for (const DataNode& element : node.Elements()) {
            if (!element.IsNull()) list.push_back(element.As<T>());
        }
    }
};

struct EosMaintenanceAffectedComponent {
    std::string name;

    ORVALE_RECORD(EosMaintenanceAffectedComponent, name)
};

struct EosMaintenanceUpdate {
    std::string body;
    StatusPageList<EosMaintenanceAffectedComponent> affected_components;

    ORVALE_RECORD(EosMaintenanceUpdate, body, affected_components)
};

struct EosMaintenanceSchedule {
    std::string id;
    std::string name;
    std::string status;
    std::string shortlink;
    std::string scheduled_for;
    std::string scheduled_until;
    StatusPageList<EosMaintenanceUpdate> incident_updates;

    ORVALE_RECORD(EosMaintenanceSchedule, id, name, status, shortlink, scheduled_for, scheduled_until, incident_updates)
};

struct EosMaintenanceResponse {
    StatusPageList<EosMaintenanceSchedule> scheduled_maintenances;

    ORVALE_RECORD(EosMaintenanceResponse, scheduled_maintenances)
};

}  // namespace orvale
