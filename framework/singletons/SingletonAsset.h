#pragma once

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "framework/singletons/TypeName.h"

// A data asset with one instance per run, loaded on first access from
// "SingletonSO/<full type name>" (a JSON data asset read with T's from_json). T is the concrete
// asset type: struct SpriteFactoryDataSO : SingletonAsset<SpriteFactoryDataSO> { ... };
template <typename T>
class SingletonAsset {
public:
    static inline const std::string SOSFolderName = "SingletonSO";

    // Null when the resources hold no such asset; the load is tried again on the next access.
    static std::shared_ptr<T> Instance() {
        if (!_instance)
            _instance =
                Engine::Resources::LoadAsset<T>(Engine::Format("{0}/{1}", SOSFolderName, FullTypeName<T>()));
        return _instance;
    }

private:
    static inline std::shared_ptr<T> _instance;
};
