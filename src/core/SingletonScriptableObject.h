#pragma once
// The single-asset locator: SingletonScriptableObject<T>::Instance() returns
// the one asset of type T (loaded on first use from every asset whose "type"
// is T::ASSET_TYPE), shared by every reader and never saved back.
#include "core/LocatorReset.h"
#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"

#include <memory>

namespace splashrun {
using namespace engine;

template <typename T>
class SingletonScriptableObject {
public:
    static T* Instance() {
        State& state = GetState();
        if (state.instance) return state.instance.get();
        const std::vector<const AssetFile*> assets = Assets::OfType(T::ASSET_TYPE);
        if (!assets.empty()) {
            auto loaded = std::make_unique<T>();
            LoadContext ctx(assets.front()->relative);
            RecordInfo<T>().LoadFields(loaded.get(), assets.front()->data, ctx, "$", {"type"});
            for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
            state.instance = std::move(loaded);
        }
        if (assets.size() > 1) Log::Error("There are more than 1 object of type {}", ReadableTypeName(typeid(T)));
        if (assets.empty()) Log::Error("There are no objects of type {}", ReadableTypeName(typeid(T)));
        return state.instance.get();
    }

private:
    struct State {
        std::unique_ptr<T> instance;
    };
    static State& GetState() {
        static State state;
        static const bool registered = [] {
            LocatorReset::Register([] { GetState().instance.reset(); });
            return true;
        }();
        (void)registered;
        return state;
    }
};

}  // namespace splashrun
