#pragma once

#include <memory>
#include <utility>

/// Shared, read-only ownership of one heap object. Access is not tested for a missing object.
template <class T>
class HVPointer {
public:
    HVPointer() = default;
    /// Takes over an object made with `new`.
    explicit HVPointer(T *object) : object(object) {}
    HVPointer(std::shared_ptr<T> object) : object(std::move(object)) {}
    HVPointer(const HVPointer &) = default;
    HVPointer &operator=(const HVPointer &) = default;
    virtual ~HVPointer() = default;

    const T *operator->() const { return object.get(); }
    const T &operator*() const { return *object; }

protected:
    std::shared_ptr<T> object;
};

/// The same with writable access. It converts to an `HVPointer`, never the other way.
template <class T>
class HVMutablePointer : public HVPointer<T> {
public:
    using HVPointer<T>::HVPointer;

    T *operator->() const { return this->object.get(); }
    T &operator*() const { return *this->object; }
};
