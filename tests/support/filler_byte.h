// The byte that fills a buffer before a routine writes into it, so that a
// write outside the text shows. Free of any test framework, so that the
// unit tests (filler.h) and the fuzz harnesses take the same byte.
#ifndef TESTS_SUPPORT_FILLER_BYTE_H
#define TESTS_SUPPORT_FILLER_BYTE_H

namespace filler {

inline constexpr char kFiller = 'X';

}  // namespace filler

#endif  // TESTS_SUPPORT_FILLER_BYTE_H
