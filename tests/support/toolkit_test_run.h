// Runs the GoogleTest tests of a program that creates windows: the toolkit is
// set up once, on the display that DISPLAY names, and stays up for every test
// of the process.
#pragma once

// Call after testing::InitGoogleTest; returns the program's exit status.
int RunTestsWithToolkit(int argc, char** argv);
