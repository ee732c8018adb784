// Shared pieces of the fuzz harnesses: checked properties and the split of
// an input into texts held in 100-character buffers as their callers keep
// them.
#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bits_equal.h"
#include "filler_byte.h"

// Aborts with a message when a property does not hold; libFuzzer records the
// input as a crash.
inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// The same for a property of the routine named `routine`: "property failed:
// ReverseText writes nothing past the text".
inline void Require(bool condition, const char* routine, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s %s\n", routine, what);
    std::abort();
  }
}

// A text buffer of 100 characters: the text's bytes (which may hold NULs),
// a terminator after at most 99 of them, and the filler (filler_byte.h) in
// every byte after that, so that a stray write past the terminator shows.
struct TextBuffer {
  char bytes[100];
};

// Consumes up to 99 bytes of input for one text: the first byte gives the
// length (modulo 100), the bytes after it the characters.
inline TextBuffer TakeText(const std::uint8_t*& data, std::size_t& size) {
  TextBuffer buffer;
  std::memset(buffer.bytes, filler::kFiller, sizeof buffer.bytes);
  std::size_t length = 0;
  if (size > 0) {
    length = *data % 100U;
    ++data;
    --size;
  }
  if (length > size) {
    length = size;
  }
  std::memcpy(buffer.bytes, data, length);
  buffer.bytes[length] = '\0';
  data += length;
  size -= length;
  return buffer;
}

// Takes one byte of input, or 0 when it has run out.
inline std::uint8_t TakeByte(const std::uint8_t*& data, std::size_t& size) {
  if (size == 0) {
    return 0;
  }
  --size;
  return *data++;
}

// True when the bytes after the terminator at `old_length`, to the end of
// the buffer, are the same in both buffers: nothing was written past the
// text's end.
inline bool SameAfter(const TextBuffer& before, const TextBuffer& after,
                      std::size_t old_length) {
  return std::memcmp(before.bytes + old_length + 1, after.bytes + old_length + 1,
                     sizeof before.bytes - old_length - 1) == 0;
}

// Reverses a copy of `text` with `reverse`, the routine named `name`, which
// reverses a text in place: its characters must come in the opposite order,
// and the terminator and every byte after it stay as they were.
inline void CheckReversal(const TextBuffer& text, void (*reverse)(char*),
                          const char* name) {
  const std::size_t length = std::strlen(text.bytes);
  TextBuffer reversed = text;
  reverse(reversed.bytes);
  for (std::size_t i = 0; i < length; ++i) {
    Require(reversed.bytes[i] == text.bytes[length - 1 - i], name,
            "reverses the text");
  }
  Require(std::memcmp(reversed.bytes + length, text.bytes + length,
                      sizeof text.bytes - length) == 0,
          name, "writes nothing past the text");
}

// Takes the next sizeof(T) bytes of input as a value of T (any bit pattern:
// negative numbers, NaNs, infinities, subnormals), zero-padded when the
// input has run out.
template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
  unsigned char bytes[sizeof(T)] = {};
  const std::size_t n = size < sizeof(T) ? size : sizeof(T);
  std::memcpy(bytes, data, n);
  data += n;
  size -= n;
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

#endif  // FUZZ_FUZZ_SUPPORT_H
