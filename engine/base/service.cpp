/*
 * Keeps the run's services in the order they were provided and ends them from the newest back.
 */
#include "engine/base/service.h"

#include <vector>

namespace orvale::detail {
namespace {

struct KeptService {
    std::shared_ptr<void> instance;
    void (*forget)();
};

std::vector<KeptService> services;

}  // namespace

void KeepService(std::shared_ptr<void> instance, void (*forget)()) {
    services.push_back({std::move(instance), forget});
}

void EndServices() {
    while (!services.empty()) {
        // The entry leaves the list before its instance is released, so a service provided by a
        // destructor is kept and ended by a later pass.
        KeptService newest = std::move(services.back());
        services.pop_back();
        newest.instance.reset();
        newest.forget();
    }
}

}  // namespace orvale::detail
