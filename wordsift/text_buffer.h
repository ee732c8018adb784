// Internal to the wordsift library, not installed: the size of every text
// buffer the routines write into, and the most characters a text in one
// holds (the rest of the buffer is its terminator).
#ifndef WORDSIFT_TEXT_BUFFER_H
#define WORDSIFT_TEXT_BUFFER_H

namespace wordsift::internal {

inline constexpr int kBufferSize = 100;
inline constexpr int kMaxTextLength = kBufferSize - 1;

}  // namespace wordsift::internal

#endif  // WORDSIFT_TEXT_BUFFER_H
