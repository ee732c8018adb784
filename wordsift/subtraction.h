// Internal to the wordsift library, not installed: when the subtraction loop
// of QuotientBySubtraction and RemainderBySubtraction takes a step at all.
// The closed forms that stand for the loop are proved by
// subtraction_closed_form_proof.
#ifndef WORDSIFT_SUBTRACTION_H
#define WORDSIFT_SUBTRACTION_H

namespace wordsift::internal {

// While a > b >= 1 the loop takes a step. Subtracting a divisor of 0 would
// never bring a down, and a negative one would raise it past the int range:
// neither subtracts.
inline bool Subtracts(int a, int b) { return b >= 1 && a > b; }

}  // namespace wordsift::internal

#endif  // WORDSIFT_SUBTRACTION_H
