#pragma once
// A field naming a record asset (a GameConfigVar, say) by its file name.
// The asset loads on first use and is shared for the rest of the run.
#include "core/LocatorReset.h"

#include <map>
#include <memory>
#include <string>

namespace splashrun {

template <typename T>
struct AssetRef {
    std::string name;

    // None (with one error line per run) when no such asset exists. Defined in
    // AssetRefCodec.h, which the files that load or read such fields include.
    const T* Get() const;
    friend bool operator==(const AssetRef&, const AssetRef&) = default;

private:
    static std::map<std::string, std::unique_ptr<T>>& Cache() {
        static std::map<std::string, std::unique_ptr<T>> cache;
        static const bool registered = [] {
            LocatorReset::Register([] { Cache().clear(); });
            return true;
        }();
        (void)registered;
        return cache;
    }
};

}  // namespace splashrun
