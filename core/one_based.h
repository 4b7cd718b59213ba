#pragma once
// A fixed array indexed from 1, for the record's tables whose rows and columns the
// users and the file formats count from 1 (SKP[1,2], FIX_Extra[3,1], ...).

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};

  static constexpr int First() { return 1; }
  static constexpr int Last() { return static_cast<int>(N); }
  T& operator[](int i) {
    assert(i >= 1 && i <= Last());
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= Last());
    return items[static_cast<std::size_t>(i - 1)];
  }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  friend bool operator==(const OneBased&, const OneBased&) = default;
};

// A table of rows 1..Rows and columns 1..Columns: table[row][column].
template <typename T, std::size_t Rows, std::size_t Columns>
using OneBasedTable = OneBased<OneBased<T, Columns>, Rows>;
