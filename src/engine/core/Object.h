// Reference-counted objects and the two handles that keep them. Counting is for the main thread only; a Weak may be
// copied and dropped on any thread.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second half of construction, where virtual calls work. Not virtual: `make` calls the made class's own
    /// public `init`, which calls its base's.
    bool init() { return true; }

    /// Holds the object until `releaseFrameHolds`, which the director calls as each frame ends.
    void keepForFrame();
    static void releaseFrameHolds();
    /// For diagnostics.
    int referenceCount() const { return references_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++references_; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int references_ = 0;
    std::shared_ptr<bool> alive_;
};

/// A strong handle. It converts to and from the plain pointer, and T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) { retain(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    operator T*() const { return pointer_; }

private:
    void retain()
    {
        if (object_)
            object_->retain();
    }
    void swap(Ref& other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// A handle that reads as null once its object has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer)
    {
        if (pointer)
            alive_ = static_cast<Object*>(pointer)->aliveFlag();
    }

    T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// The body of every `create`: a new T that lives to the end of the frame unless something keeps it, or null when
/// its `init` fails. The arguments go to the constructor if it takes them, and to `init` otherwise.
template <class T, class... Args>
T* make(Args&&... args)
{
    if constexpr (std::is_constructible_v<T, Args...>) {
        T* object = new T(std::forward<Args>(args)...);
        object->keepForFrame();
        return object->init() ? object : nullptr;
    } else {
        T* object = new T();
        object->keepForFrame();
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }
}

/// Binds a callback to its owner's life: it does nothing once the owner has gone, and keeps the owner while it runs.
/// Every callback that may outlive a screen, such as one handed to a manager, goes through this.
template <class Callback>
auto whileAlive(Object* owner, Callback callback)
{
    return [ weak = Weak<Object>(owner), callback = std::move(callback) ]<class... Args>(
        Args && ... args) requires std::is_invocable_v<const Callback&, Args...>
    {
        if (const Ref<Object> held = weak.get())
            callback(std::forward<Args>(args)...);
    };
}

} // namespace eng
