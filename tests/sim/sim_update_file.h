// Update files (.vkf) made for the simulated controller: the firmware header
// naming its identifier and serial number, the rest of the 4096-byte header
// area, then the image.
#pragma once

#include "sim_controller.h"

#include <string>

namespace escsim {

constexpr size_t kUpdateHeaderArea = 4096;

// "<prefix><serial>#<identifier>.vkf", the name under which the updater's file
// dialog lists the file for this controller.
std::string UpdateFileName(const State& controller, const std::string& prefix);

// A firmware image with a pattern that shows lost, doubled or moved bytes.
Bytes PatternImage(size_t size);

// The whole file: `image` for `controller`, carrying `version`.
Bytes UpdateFile(const State& controller, uint32_t version, const Bytes& image);

// A version newer than the controller's firmware.
uint32_t NewerVersion(const State& controller);

}  // namespace escsim
