#pragma once

namespace Ostrel::Core {

// The looping drawing sound a drawing domain switches on and off.
class IPenSound {
public:
    virtual ~IPenSound() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Ostrel::Core
