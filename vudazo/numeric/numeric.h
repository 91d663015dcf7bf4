// Bits, bytes and nybbles of Integers and Longs; Integer and Long arrays.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

WORD BitMask(INT16 bit);
INT16 BITCHKINT(INT16 value, INT16 bit);
INT16 BITSETINT(INT16 value, INT16 bit);
INT16 BITCLRINT(INT16 value, INT16 bit);
INT16 BITCHKLNG(LONG value, INT16 bit);
LONG BITSETLNG(LONG value, INT16 bit);
LONG BITCLRLNG(LONG value, INT16 bit);
INT16 BYTESPLITHI(INT16 value);
INT16 BYTESPLITLO(INT16 value);
INT16 BYTECOMBINE(INT16 high, INT16 low);
INT16 INCR(INT16 value, INT16 amount);
INT16 DECR(INT16 value, INT16 amount);
INT16 NYBBLESPLITLO(INT16 value);
INT16 NYBBLESPLITHI(INT16 value);
INT16 NYBBLECOMBINE(INT16 low, INT16 high);
INT16 SHIFTLEFTI(INT16 value, INT16 count);
INT16 SHIFTRIGHTI(INT16 value, INT16 count);
LONG SHIFTLEFTL(LONG value, INT16 count);
LONG SHIFTRIGHTL(LONG value, INT16 count);

LONG ARRAYTOTI(SEGPTR first, INT16 count);
LONG ARRAYTOTL(SEGPTR first, INT16 count);
void ARRAYINCRI(SEGPTR first, INT16 amount, INT16 count);
void ARRAYINCRL(SEGPTR first, INT16 amount, INT16 count);
void ARRAYINITI(SEGPTR first, INT16 value, INT16 count);
void ARRAYINITL(SEGPTR first, LONG value, INT16 count);
void ARRAYINITNDX(SEGPTR first, INT16 start, INT16 count);
INT16 MAXI(INT16 a, INT16 b);
INT16 MINI(INT16 a, INT16 b);
LONG MAXL(LONG a, LONG b);
LONG MINL(LONG a, LONG b);
INT16 MAXIARRY(SEGPTR first, INT16 count);
INT16 MINIARRY(SEGPTR first, INT16 count);
LONG MAXLARRY(SEGPTR first, INT16 count);
LONG MINLARRY(SEGPTR first, INT16 count);
INT16 MEMCOMPA(SEGPTR first, SEGPTR second, INT16 count);

}  // namespace vudazo
