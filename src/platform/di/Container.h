#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/Binding.h"
#include "platform/di/ConstructorArguments.h"
#include "platform/di/Lazy.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Scene.h"

namespace platform {

template <class Contract, class Concrete>
class BindingBuilder;

// The dependency-injection container of a scene. Every binding is a single instance, made by the
// container (on first request, or right after installation when bound NonLazy) or given ready.
// The container owns what it makes and destroys it in reverse creation order.
//
// A made instance is injected after it is registered, through its Inject(Container&) when it has
// one, so two services may receive each other that way. Constructor parameters cannot form a cycle.
// Every failure to resolve throws std::runtime_error naming the type.
class Container {
public:
    // scene: where InstantiatePrefab puts a tree that has no parent.
    explicit Container(Scene* scene = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds T to itself; the returned builder can name an implementation, give constructor
    // arguments, make it eager or give a ready instance. Binding a type twice throws.
    template <class T>
    BindingBuilder<T, T> Bind();

    template <class T>
    bool HasBinding() const {
        return bindings_.contains(std::type_index(typeid(T)));
    }

    // True once the single instance of T exists, made or given; it is not made by asking.
    template <class T>
    bool HasInstance() const {
        auto found = bindings_.find(std::type_index(typeid(T)));
        return found != bindings_.end() && found->second->instance != nullptr;
    }

    // The single instance of T, made now if it does not exist yet.
    template <class T>
    T& Resolve() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "resolve a plain type");
        return *static_cast<T*>(ResolveUntyped(std::type_index(typeid(T)), TypeName<T>()));
    }

    // A reference that resolves T on first use. T must be bound already.
    template <class T>
    Lazy<T> ResolveLazy() {
        if (!HasBinding<T>()) ThrowMissing(TypeName<T>());
        return Lazy<T>([this]() -> T& { return Resolve<T>(); });
    }

    // Field injection: calls target.Inject(*this) when the type has one.
    template <class T>
    void Inject(T& target) {
        if constexpr (requires(T& t, Container& c) { t.Inject(c); }) target.Inject(*this);
    }

    // Method injection: calls an injection method with every parameter resolved by type, the
    // parameters resolved from first to last.
    template <class Target, class Owner, class... Parameters>
    void InjectMethod(Target& target, void (Owner::*method)(Parameters...)) {
        static_assert(std::is_base_of_v<Owner, Target>, "the method belongs to another class");
        std::tuple<Parameters...> resolved{ResolveParameter<Parameters>()...};
        std::apply([&](auto&&... p) { (target.*method)(std::forward<decltype(p)>(p)...); }, std::move(resolved));
    }

    // Makes every NonLazy service that does not exist yet, in binding order.
    void CreateNonLazyServices();

    // Injects every component of the tree under root, inactive ones too, in hierarchy order.
    void InjectGameObject(GameObject& root);

    // Builds a template's tree and injects every component of it before any of them awakes.
    // If the injection fails, the tree is switched off, never awakes and goes at the end of the frame.
    GameObject* InstantiatePrefab(const Template& tpl, GameObject* parent = nullptr);

    // Adds a component, injects it, then lets it awake.
    template <class T>
    T* InstantiateComponent(GameObject& object) {
        static_assert(std::is_base_of_v<Component, T>, "not a component");
        Scene& scene = object.scene();
        scene.BeginConstruction();
        T* made = nullptr;
        try {
            made = object.AddComponent<T>();
            Inject(*made);
        } catch (...) {
            scene.EndConstruction();
            throw;
        }
        scene.EndConstruction();
        return made;
    }

private:
    template <class, class>
    friend class BindingBuilder;

    using OwnedService = std::unique_ptr<void, void (*)(void*)>;

    Binding& AddBinding(std::type_index key, const std::string& typeName);
    void* ResolveUntyped(std::type_index key, const std::string& typeName);
    void CreateInstance(Binding& binding);
    [[noreturn]] void ThrowMissing(const std::string& typeName) const;
    void Adopt(Binding& binding, void* instance, OwnedService owner);

    // Makes Concrete from the arguments given at binding and, for the parameters listed in its
    // Dependencies and not given, from the container.
    template <class Concrete, class... A>
    std::unique_ptr<Concrete> Construct(std::tuple<A...>& arguments) {
        if constexpr (detail::HasDependencies<Concrete>) {
            using Parameters = typename Concrete::Dependencies;
            return ConstructFrom<Concrete>(Parameters{}, arguments);
        } else {
            return std::apply([](auto&... a) { return std::make_unique<Concrete>(detail::Unwrap(a)...); },
                              arguments);
        }
    }

    template <class Concrete, class... P, class... A>
    std::unique_ptr<Concrete> ConstructFrom(Deps<P...> parameters, std::tuple<A...>& arguments) {
        return ConstructFrom<Concrete>(parameters, arguments, std::index_sequence_for<P...>{});
    }

    template <class Concrete, class... P, class... A, std::size_t... I>
    std::unique_ptr<Concrete> ConstructFrom(Deps<P...> parameters, std::tuple<A...>& arguments,
                                            std::index_sequence<I...>) {
        static_assert(std::is_constructible_v<Concrete, P...>, "Dependencies do not match a constructor");
        // Braces: the parameters are filled from first to last.
        std::tuple<P...> filled{Parameter<I, std::tuple_element_t<I, std::tuple<P...>>>(parameters, arguments)...};
        return std::apply([](auto&&... p) { return std::make_unique<Concrete>(std::forward<decltype(p)>(p)...); },
                          std::move(filled));
    }

    template <std::size_t I, class P, class Parameters, class... A>
    decltype(auto) Parameter(Parameters, std::tuple<A...>& arguments) {
        constexpr std::size_t given =
            detail::GivenArgumentFor<I>(Parameters{}, static_cast<std::tuple<A...>*>(nullptr));
        if constexpr (given != detail::kNotGiven)
            return detail::Unwrap(std::get<given>(arguments));
        else
            return ResolveParameter<P>();
    }

    template <class P>
    decltype(auto) ResolveParameter() {
        using Bare = std::remove_cvref_t<P>;
        // A resolved pointer or Lazy is a temporary: a reference parameter would dangle.
        static_assert(!(std::is_reference_v<P> && (std::is_pointer_v<Bare> || detail::IsLazy<Bare>::value)),
                      "take a resolved pointer or Lazy by value");
        if constexpr (detail::IsLazy<Bare>::value) {
            return ResolveLazy<typename Bare::ValueType>();
        } else if constexpr (std::is_pointer_v<Bare>) {
            return &Resolve<std::remove_cv_t<std::remove_pointer_t<Bare>>>();
        } else {
            static_assert(std::is_reference_v<P>,
                          "a parameter filled from the container is a reference, a pointer or a Lazy");
            return Resolve<Bare>();
        }
    }

    Scene* scene_;
    std::unordered_map<std::type_index, std::unique_ptr<Binding>> bindings_;
    std::vector<Binding*> bindingOrder_;
    std::vector<OwnedService> services_;        // in creation order
    std::vector<const std::string*> creating_;  // types being made now, outermost first
};

}  // namespace platform

#include "platform/di/BindingBuilder.h"
