#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/owner.h"

namespace runtime {

/// A function and the owner it belongs to: `{*this, &Gate::open}` or `{scope_, [this] { open(); }}`.
/// Once the owner has ended, calling it does nothing. The function may leave out the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&> Callback(const Owner& owner,
                                                                                                Function function)
        : life_(owner.lifeline()) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <std::derived_from<Owner> Object, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Object& owner, Method method)
        : life_(owner.lifeline()), isMethod_(true) {
        static_assert(sizeof method == sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
        function_ = [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Object&, Args...>) {
                (owner.*method)(std::forward<Args>(args)...);
            } else {
                (owner.*method)();
            }
        };
    }

    /// Whether there is a function, and its owner lives.
    explicit operator bool() const { return !life_.expired(); }

    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

    /// The same member function of the same owner. Lambdas equal nothing: end them through a `Scope`.
    bool sameAs(const Callback& other) const {
        return isMethod_ && other.isMethod_ && method_ == other.method_ && !life_.owner_before(other.life_) &&
               !other.life_.owner_before(life_);
    }

private:
    Lifeline life_;
    std::function<void(Args...)> function_;
    bool isMethod_ = false;
    std::array<std::byte, sizeof(void (Owner::*)())> method_{};
};

}  // namespace runtime
