#pragma once
#include "fault.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>

namespace tolmar {

namespace detail {

// Elements start value-initialised (zeros, empty strings); a table with another start
// value is filled with it.
template <typename T, std::size_t N>
void fillStart(std::array<T, N>& a, const T& init)
{
    if constexpr (std::equality_comparable<T>) {
        if (init == T())
            return;
    }
    a.fill(init);
}

} // namespace detail

// Fixed-bounds array Lo..Hi; every access is checked and raises Fault(Index).
template <typename T, long long Lo, long long Hi>
class Array1 {
    static_assert(Hi >= Lo);

public:
    static constexpr long long lo = Lo;
    static constexpr long long hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);

    explicit Array1(const char* name = "array", const T& init = T()) : name_(name) { detail::fillStart(data_, init); }

    T& operator()(long long i) { return data_[slot(i)]; }
    const T& operator()(long long i) const { return data_[slot(i)]; }
    T& at(long long i) { return data_[slot(i)]; }
    const T& at(long long i) const { return data_[slot(i)]; }

    static bool contains(long long i) { return i >= Lo && i <= Hi; }
    void fill(const T& v) { data_.fill(v); }
    // Every element in order, element i at position i - Lo.
    std::span<T, size> elements() { return data_; }
    std::span<const T, size> elements() const { return data_; }
    // Elements i..i + count - 1 in order, checked here (Fault(Index) unless all of them lie
    // inside): a loop over the span needs no check of its own.
    std::span<T> slice(long long i, std::size_t count) { return elements().subspan(sliceStart(i, count), count); }
    std::span<const T> slice(long long i, std::size_t count) const
    {
        return elements().subspan(sliceStart(i, count), count);
    }
    const char* name() const { return name_; }

private:
    std::size_t slot(long long i) const
    {
        if (i < Lo || i > Hi)
            throwIndexFault(name_, i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    std::size_t sliceStart(long long i, std::size_t count) const
    {
        if (count > 0)
            (void)slot(i + static_cast<long long>(count) - 1);
        return slot(i);
    }

    const char* name_;
    std::array<T, size> data_{};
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

    explicit Array2(const char* name = "array", const T& init = T()) : name_(name) { detail::fillStart(data_, init); }

    T& operator()(long long i, long long j) { return data_[slot(i, j)]; }
    const T& operator()(long long i, long long j) const { return data_[slot(i, j)]; }

    static bool contains(long long i, long long j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }
    void fill(const T& v) { data_.fill(v); }
    // Every element in order, (i, j) at position (i - Lo1) * rowLength + (j - Lo2).
    std::span<T, count> elements() { return data_; }
    std::span<const T, count> elements() const { return data_; }
    // Elements (i, j)..(i, j + count - 1) of row i in order, checked here (Fault(Index) unless
    // all of them lie inside the row): a loop over the span needs no check of its own.
    std::span<T> slice(long long i, long long j, std::size_t count)
    {
        return elements().subspan(sliceStart(i, j, count), count);
    }
    std::span<const T> slice(long long i, long long j, std::size_t count) const
    {
        return elements().subspan(sliceStart(i, j, count), count);
    }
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
    std::size_t sliceStart(long long i, long long j, std::size_t count) const
    {
        if (count > 0)
            (void)slot(i, j + static_cast<long long>(count) - 1);
        return slot(i, j);
    }

    const char* name_;
    std::array<T, count> data_{};
};

} // namespace tolmar
