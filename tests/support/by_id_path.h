// A port named as /dev/serial/by-id/ names a USB serial adapter: a long,
// stable path that is a symbolic link to the device.
#pragma once

#include <cstddef>
#include <string>

// Makes `folder`/serial/by-id/usb-...-if00-port0, exactly `length` bytes long
// in all, a symbolic link to `device` (which need not exist), and returns its
// path; "" when no such path fits in `length` or it cannot be made.
std::string MakeByIdPath(const std::string& folder, const std::string& device, std::size_t length);
