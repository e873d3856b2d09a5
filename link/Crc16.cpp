#include "Crc16.h"

unsigned short CalcCrc16f(unsigned char* data, int len, unsigned short init)
{
    // Two 4-bit steps per byte, low nibble first; 0x1081 is the reflected
    // polynomial's contribution of one nibble.
    unsigned int crc = init;
    for (int i = 0; i < len; ++i) {
        unsigned int low = data[i] & 0x0F;
        unsigned int high = data[i] >> 4;
        crc = (crc >> 4) ^ (((crc ^ low) & 0x0F) * 0x1081);
        crc = (crc >> 4) ^ (((crc ^ high) & 0x0F) * 0x1081);
    }
    return static_cast<unsigned short>(crc & 0xFFFF);
}
