#pragma once

#include <memory>
#include <vector>

// An object together with the shared objects it refers to, released together.
template <typename T> struct KeptAlive {
    template <typename... Args>
    explicit KeptAlive(std::vector<std::shared_ptr<const void>> owners, Args&&... args)
        : owners(std::move(owners)), object(std::forward<Args>(args)...)
    {
    }
    std::vector<std::shared_ptr<const void>> owners;
    T object;
};

// A shared `T` built from `args` that keeps `owners` alive as long as it lives itself.
template <typename T, typename... Args>
std::shared_ptr<T> keepingAlive(std::vector<std::shared_ptr<const void>> owners, Args&&... args)
{
    auto kept = std::make_shared<KeptAlive<T>>(std::move(owners), std::forward<Args>(args)...);
    return std::shared_ptr<T>(kept, &kept->object);
}
