#pragma once

#include <memory>

namespace engine {

// The one installed implementation of an outside service; made by `makeDefault` on first use
// unless one was installed before.
template <class Service> class InstalledService {
public:
    template <class MakeDefault> static Service& get(MakeDefault makeDefault) {
        auto& service = slot();
        if (!service) {
            service = makeDefault();
        }
        return *service;
    }
    static void set(std::unique_ptr<Service> service) { slot() = std::move(service); }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> service;
        return service;
    }
};

} // namespace engine
