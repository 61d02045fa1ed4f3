#pragma once

namespace platform {

// The constructor parameters of a class the container creates, in order:
//     using Dependencies = platform::Deps<const _DataInitGame&, _DataInGame&>;
// Each parameter is taken from the arguments given at binding when one of its type was given,
// otherwise resolved from the container (references, pointers and Lazy<T>).
template <class... Parameters>
struct Deps {};

}  // namespace platform
