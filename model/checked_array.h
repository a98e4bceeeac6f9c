#pragma once
#include "fault.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

class QString;

namespace tolmar {

// Memory that the system hands out zeroed (see AppState): an array built inside it whose
// elements all start as zero bits leaves it untouched, so its pages are first mapped when a
// value is written.
class ZeroedStorage {
public:
    // calloc'ed; arrays built in it on this thread until endConstruction() may skip their fill.
    static void* allocate(std::size_t bytes);
    static void release(void* p) noexcept;
    static void endConstruction() noexcept;
    static bool holds(const void* p, std::size_t bytes) noexcept;
};

namespace detail {

// Types whose default value is all zero bits.
template <typename T>
inline constexpr bool zeroBitsDefault = std::is_arithmetic_v<T> || std::is_same_v<T, QString>;

template <typename T>
bool allZeroBits(const T& v)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

template <typename T>
void fillNew(T* p, std::size_t n, const T& init)
{
    if constexpr (zeroBitsDefault<T>) {
        if (allZeroBits(init) && ZeroedStorage::holds(p, n * sizeof(T)))
            return;
    }
    std::uninitialized_fill_n(p, n, init);
}

// Elements built by the owner (fillNew), not by the array's default constructor.
template <typename T, std::size_t N>
union Slots {
    Slots() {}
    ~Slots() {}
    std::array<T, N> a;
};

} // namespace detail

// Fixed-bounds array Lo..Hi; every access is checked and raises Fault(Index).
template <typename T, long long Lo, long long Hi>
class Array1 {
    static_assert(Hi >= Lo);

public:
    static constexpr long long lo = Lo;
    static constexpr long long hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);

    explicit Array1(const char* name = "array", const T& init = T()) : name_(name)
    {
        detail::fillNew(data(), size, init);
    }
    Array1(const Array1& other) : name_(other.name_) { std::uninitialized_copy_n(other.data(), size, data()); }
    Array1& operator=(const Array1& other)
    {
        name_ = other.name_;
        std::copy_n(other.data(), size, data());
        return *this;
    }
    ~Array1() { std::destroy_n(data(), size); }

    T& operator()(long long i) { return data_.a[slot(i)]; }
    const T& operator()(long long i) const { return data_.a[slot(i)]; }
    T& at(long long i) { return data_.a[slot(i)]; }
    const T& at(long long i) const { return data_.a[slot(i)]; }

    static bool contains(long long i) { return i >= Lo && i <= Hi; }
    void fill(const T& v) { std::fill_n(data(), size, v); }
    // Unchecked: element i is data()[i - Lo]. For hot loops that check their own indices.
    T* data() { return data_.a.data(); }
    const T* data() const { return data_.a.data(); }
    const char* name() const { return name_; }

private:
    std::size_t slot(long long i) const
    {
        if (i < Lo || i > Hi)
            throwIndexFault(name_, i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }

    const char* name_;
    detail::Slots<T, size> data_;
};

// Two-dimensional fixed-bounds array (Lo1..Hi1, Lo2..Hi2), checked.
template <typename T, long long Lo1, long long Hi1, long long Lo2, long long Hi2>
class Array2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
    static constexpr std::size_t n2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
    static constexpr std::size_t count = static_cast<std::size_t>(Hi1 - Lo1 + 1) * n2;

public:
    static constexpr long long lo1 = Lo1, hi1 = Hi1, lo2 = Lo2, hi2 = Hi2;
    // Elements between (i, j) and (i + 1, j).
    static constexpr std::size_t rowLength = n2;

    explicit Array2(const char* name = "array", const T& init = T()) : name_(name)
    {
        detail::fillNew(data(), count, init);
    }
    Array2(const Array2& other) : name_(other.name_) { std::uninitialized_copy_n(other.data(), count, data()); }
    Array2& operator=(const Array2& other)
    {
        name_ = other.name_;
        std::copy_n(other.data(), count, data());
        return *this;
    }
    ~Array2() { std::destroy_n(data(), count); }

    T& operator()(long long i, long long j) { return data_.a[slot(i, j)]; }
    const T& operator()(long long i, long long j) const { return data_.a[slot(i, j)]; }

    static bool contains(long long i, long long j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }
    void fill(const T& v) { std::fill_n(data(), count, v); }
    // Unchecked: element (i, j) is data()[(i - Lo1) * rowLength + (j - Lo2)].
    T* data() { return data_.a.data(); }
    const T* data() const { return data_.a.data(); }
    const char* name() const { return name_; }

private:
    std::size_t slot(long long i, long long j) const
    {
        if (i < Lo1 || i > Hi1)
            throwIndexFault(name_, i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2)
            throwIndexFault(name_, j, Lo2, Hi2);
        return static_cast<std::size_t>(i - Lo1) * n2 + static_cast<std::size_t>(j - Lo2);
    }

    const char* name_;
    detail::Slots<T, count> data_;
};

} // namespace tolmar
