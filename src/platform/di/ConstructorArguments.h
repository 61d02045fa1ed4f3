#pragma once
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

#include "platform/di/Deps.h"
#include "platform/di/Lazy.h"

// Compile-time matching of the arguments given at binding to a class's constructor parameters.
namespace platform::detail {

template <class T>
struct KeyOf {
    using type = std::remove_cv_t<T>;
};
template <class T>
struct KeyOf<T*> {
    using type = std::remove_cv_t<T>*;
};
template <class T>
struct KeyOf<std::reference_wrapper<T>> {
    using type = std::remove_cv_t<T>;
};

// What a parameter or an argument is matched by: its type without reference and const.
template <class T>
using Key = typename KeyOf<std::remove_cvref_t<T>>::type;

template <class T>
T& Unwrap(T& argument) {
    return argument;
}
template <class T>
T& Unwrap(std::reference_wrapper<T>& argument) {
    return argument.get();
}

template <class T>
concept HasDependencies = requires { typename T::Dependencies; };

template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {};

// A parameter the container can fill by itself: a reference, a pointer or a Lazy.
template <class P>
inline constexpr bool kResolvable =
    std::is_reference_v<P> || std::is_pointer_v<std::remove_cvref_t<P>> || IsLazy<std::remove_cvref_t<P>>::value;

template <class... P>
constexpr bool AllResolvable(Deps<P...>) {
    return (true && ... && kResolvable<P>);
}

inline constexpr std::size_t kNotGiven = static_cast<std::size_t>(-1);

// Index of the argument that fills parameter I: the n-th parameter of a type takes the n-th
// argument of that type; kNotGiven when there is none.
template <std::size_t I, class... P, class... A>
constexpr std::size_t GivenArgumentFor(Deps<P...>, std::tuple<A...>*) {
    using K = Key<std::tuple_element_t<I, std::tuple<P...>>>;
    const bool sameParameter[] = {std::is_same_v<K, Key<P>>...};
    const bool sameArgument[] = {std::is_same_v<K, Key<A>>..., false};
    std::size_t occurrence = 0;
    for (std::size_t j = 0; j < I; ++j)
        if (sameParameter[j]) ++occurrence;
    for (std::size_t a = 0; a < sizeof...(A); ++a)
        if (sameArgument[a] && occurrence-- == 0) return a;
    return kNotGiven;
}

template <class K, class... T>
constexpr std::size_t CountOfKey() {
    return (std::size_t{0} + ... + std::size_t{std::is_same_v<K, Key<T>>});
}

// True when every given argument has a parameter of its type to fill.
template <class... P, class... A>
constexpr bool EveryArgumentUsed(Deps<P...>, std::tuple<A...>*) {
    return (true && ... && (CountOfKey<Key<A>, A...>() <= CountOfKey<Key<A>, P...>()));
}

}  // namespace platform::detail
