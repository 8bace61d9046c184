/*
 * Matrix keeps its two sizes beside one ArrayStorage of rows × cols elements, so new elements are
 * zero and copying a Matrix copies them all. Vector is the same storage read with one index.
 * Element (i, j) sits at offset (j-1)·rows + (i-1), which keeps every column contiguous for
 * column().
 */
#pragma once
// Dense column-major arrays addressed from 1, so the numerical code reads like the
// textbook algorithms it follows: a(i, j) is row i, column j.

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "problem/array_storage.h"

namespace corvane {

template <typename T>
class Matrix {
public:
    Matrix() = default;
    // Every element zero.
    Matrix(int rows, int cols) : rows_(rows), cols_(cols), data_(count(rows, cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return data_.empty(); }

    T& operator()(int i, int j) { return data_[index(i, j)]; }
    const T& operator()(int i, int j) const { return data_[index(i, j)]; }

    // Column j as a contiguous run of rows() values.
    T* column(int j) { return data_.data() + index(1, j); }
    const T* column(int j) const { return data_.data() + index(1, j); }

    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }

    void fill(T value) { std::fill(data_.begin(), data_.end(), value); }

    bool operator==(const Matrix& other) const {
        // This compares floats element by element: a NaN entry makes a matrix unequal to itself,
        // while 0 and -0 compare equal.
        return rows_ == other.rows_ && cols_ == other.cols_ && std::equal(data_.begin(), data_.end(), other.data_.begin());
    }

private:
    static std::size_t count(int rows, int cols) {
        // A zero or negative size gives no elements, while rows() and cols() still return the
        // sizes given.
        return rows > 0 && cols > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) : 0;
    }
    std::size_t index(int i, int j) const {
        // Example: with 3 rows, (2, 3) is offset 1·3 + 1 = 4. Indices must lie in 1..rows and
        // 1..cols.
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(i - 1);
    }

    int rows_ = 0;
    int cols_ = 0;
    ArrayStorage<T> data_;
};

// A vector addressed from 1.
template <typename T>
class Vector {
public:
    Vector() = default;
    // Every element zero.
    explicit Vector(int size) : data_(size > 0 ? static_cast<std::size_t>(size) : 0) {}
    Vector(std::initializer_list<T> values) : data_(values.size()) { std::copy(values.begin(), values.end(), data_.begin()); }

    int size() const { return static_cast<int>(data_.size()); }
    bool empty() const { return data_.empty(); }

    T& operator()(int i) { return data_[static_cast<std::size_t>(i - 1)]; }
    const T& operator()(int i) const { return data_[static_cast<std::size_t>(i - 1)]; }

    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }

    void fill(T value) { std::fill(data_.begin(), data_.end(), value); }

    bool operator==(const Vector& other) const {
        return data_.size() == other.data_.size() && std::equal(data_.begin(), data_.end(), other.data_.begin());
    }

private:
    ArrayStorage<T> data_;
};

using RealMatrix = Matrix<float>;
using RealVector = Vector<float>;

}  // namespace corvane
