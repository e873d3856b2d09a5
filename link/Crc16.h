// CRC-16 of the firmware records: polynomial 0x1021 processed bit-reflected
// (least significant bit first), start value from the caller, no final
// inversion. "123456789" from 0 gives 0x2189.
#pragma once

unsigned short CalcCrc16f(unsigned char* data, int len, unsigned short init);
