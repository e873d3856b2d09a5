// What a window that closes once its parameter write has ended must show
// meanwhile: the write's progress, and no control or menu that takes input.
#pragma once

#include <initializer_list>

class wxMenuBar;
class wxWindow;

// Expects every control in `inputs` and every menu of `menus`, items (and so
// their shortcuts) included, disabled, and every control in `progress` enabled.
void ExpectShowsProgressOnly(std::initializer_list<wxWindow*> progress, std::initializer_list<wxWindow*> inputs,
                             wxMenuBar* menus);
