#pragma once
#include <cassert>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/di/Container.h"

namespace platform {

// Shapes one binding as it is declared:
//     container.Bind<_IInternetable>().To<_InternetInGame>();
//     container.Bind<_DataInGame>().WithArguments(std::ref(_dataInitGame)).NonLazy();
// Contract is the type resolved, Concrete the type made.
template <class Contract, class Concrete>
class BindingBuilder {
public:
    BindingBuilder(Container& container, Binding& binding) : container_(container), binding_(binding) {
        if constexpr (kMadeWithoutArguments)
            SetCreator(std::make_shared<std::tuple<>>());
        else
            binding_.create = nullptr;
    }

    // Resolving Contract makes an Impl. Name it before giving arguments.
    template <class Impl>
    BindingBuilder<Contract, Impl> To() {
        static_assert(std::is_base_of_v<Contract, Impl>, "the implementation does not derive from the bound type");
        assert(!binding_.argumentsGiven && "name the implementation before its arguments");
        return BindingBuilder<Contract, Impl>(container_, binding_);
    }

    // Constructor arguments, kept (copied) for the life of the container; pass std::ref(x) to hand
    // over x itself. With a Dependencies list each argument fills the parameter of its type and the
    // remaining parameters come from the container; without one the arguments are the whole call.
    template <class... Args>
    BindingBuilder& WithArguments(Args&&... arguments) {
        using Stored = std::tuple<std::decay_t<Args>...>;
        if constexpr (detail::HasDependencies<Concrete>)
            static_assert(detail::EveryArgumentUsed(typename Concrete::Dependencies{}, static_cast<Stored*>(nullptr)),
                          "an argument matches no constructor parameter of its type");
        SetCreator(std::make_shared<Stored>(std::forward<Args>(arguments)...));
        binding_.argumentsGiven = true;
        return *this;
    }

    // Made right after installation instead of on first request.
    BindingBuilder& NonLazy() {
        binding_.nonLazy = true;
        return *this;
    }

    // A ready instance, not owned by the container. A scene object is checked to be alive
    // whenever it is resolved.
    template <class Instance>
        requires std::is_base_of_v<Contract, Instance>
    BindingBuilder& FromInstance(Instance& instance) {
        binding_.create = nullptr;
        binding_.instance = static_cast<Contract*>(&instance);
        if constexpr (std::is_base_of_v<Object, Instance>) binding_.sceneObject = static_cast<const Object&>(instance).id();
        return *this;
    }

private:
    static constexpr bool MadeWithoutArguments() {
        if constexpr (std::is_abstract_v<Concrete>)
            return false;
        else if constexpr (detail::HasDependencies<Concrete>)
            return detail::AllResolvable(typename Concrete::Dependencies{});
        else
            return std::is_default_constructible_v<Concrete>;
    }
    static constexpr bool kMadeWithoutArguments = MadeWithoutArguments();

    template <class Stored>
    void SetCreator(std::shared_ptr<Stored> arguments) {
        binding_.create = [arguments](Container& container, Binding& binding) {
            std::unique_ptr<Concrete> made = container.template Construct<Concrete>(*arguments);
            Concrete* raw = made.get();
            // Registered before injection, so a service it injects can receive it back.
            container.Adopt(binding, static_cast<Contract*>(raw), Container::OwnedService(made.release(), &Delete));
            container.Inject(*raw);
        };
    }

    static void Delete(void* instance) { delete static_cast<Concrete*>(instance); }

    Container& container_;
    Binding& binding_;
};

template <class T>
BindingBuilder<T, T> Container::Bind() {
    return BindingBuilder<T, T>(*this, AddBinding(std::type_index(typeid(T)), TypeName<T>()));
}

}  // namespace platform
