// The number module's one conversion from a floating value to `int`.
// Internal to the ptrdrill library; not installed. It lives in the library's
// own namespace so that the archive exports no plain name beside the ones
// its installed headers declare.
#ifndef PTRDRILL_TRUNCATE_H
#define PTRDRILL_TRUNCATE_H

namespace ptrdrill::internal {

// Truncates `value` toward zero to a signed 32-bit integer. Inside the `int`
// range this is the plain conversion. Outside it, where a conversion would be
// undefined, the result saturates: INT_MAX above the range (+infinity
// included), INT_MIN below it, and 0 for a NaN.
// Examples:
//   TruncateToInt(-2.9);  // -2
//   TruncateToInt(1e10);  // 2147483647
int TruncateToInt(double value);

}  // namespace ptrdrill::internal

#endif  // PTRDRILL_TRUNCATE_H
