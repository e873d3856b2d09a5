// Update files (.vkf) made for the simulated controller: the firmware header
// naming its identifier and serial number, the rest of the 4096-byte header
// area, then the image. The image opens with the same header, where the
// controller reads its firmware's header once the image is written.
#pragma once

#include "sim_controller.h"

#include <string>

namespace escsim {

constexpr size_t kUpdateHeaderArea = 4096;

// "<prefix><serial>#<identifier>.vkf", the name under which the updater's file
// dialog lists the file for this controller.
std::string UpdateFileName(const State& controller, const std::string& prefix);

// Firmware code with a pattern that shows lost, doubled or moved bytes.
Bytes PatternImage(size_t size);

// A firmware image for `controller` at `version`: its header, then `code`.
Bytes FirmwareImage(const State& controller, uint32_t version, const Bytes& code);

// The whole file that carries `image`: the image's header opens it.
Bytes UpdateFile(const Bytes& image);

// A version newer than the controller's firmware.
uint32_t NewerVersion(const State& controller);

}  // namespace escsim
