#pragma once
// The memory of the problem's arrays. A large array (an n × n matrix is tens
// or hundreds of megabytes) is mapped straight from the system: its pages
// come zeroed, so a new array is not filled with zeros first, and they are
// asked for as huge pages, so that its first use takes a few page faults
// instead of one per 4 KiB. Small arrays come from the heap, zeroed.

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace corvane {

namespace array_memory {
// `bytes` bytes, every one zero; throws std::bad_alloc when there is no room.
void* allocateZeroed(std::size_t bytes);
// Gives back what allocateZeroed(bytes) returned (null is ignored).
void release(void* memory, std::size_t bytes) noexcept;
}  // namespace array_memory

// `count` values of T, zero when made, each a copy of its bytes when copied
// (T is a number or a plain record of numbers, whose zero bytes are zero).
template <typename T>
class ArrayStorage {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    ArrayStorage() = default;
    explicit ArrayStorage(std::size_t count) : data_(allocate(count)), count_(count) {}
    ArrayStorage(const ArrayStorage& other) : ArrayStorage(other.count_) {
        if (count_ > 0) std::memcpy(data_, other.data_, count_ * sizeof(T));
    }
    ArrayStorage(ArrayStorage&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0)) {}
    ArrayStorage& operator=(const ArrayStorage& other) {
        if (this == &other) return *this;
        if (count_ == other.count_) {
            if (count_ > 0) std::memcpy(data_, other.data_, count_ * sizeof(T));
            return *this;
        }
        ArrayStorage copy(other);
        swap(copy);
        return *this;
    }
    ArrayStorage& operator=(ArrayStorage&& other) noexcept {
        ArrayStorage taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~ArrayStorage() { array_memory::release(data_, count_ * sizeof(T)); }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + count_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + count_; }

    void swap(ArrayStorage& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(count_, other.count_);
    }

private:
    static T* allocate(std::size_t count) {
        if (count == 0) return nullptr;
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(array_memory::allocateZeroed(count * sizeof(T)));
    }

    T* data_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace corvane
