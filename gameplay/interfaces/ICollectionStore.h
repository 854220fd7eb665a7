#pragma once

namespace Ostrel::Core {

// The stored game progress as far as a level needs it: a special level's win earns its card.
// Registered by the data layer; World::Reset clears the registration.
class ICollectionStore {
public:
    virtual ~ICollectionStore() = default;
    virtual void Set_CollectionCard(int index, bool value) = 0;

    static void SetInstance(ICollectionStore* store);
    static ICollectionStore* Instance();
};

}  // namespace Ostrel::Core
