// Runs the GoogleTest tests of a program that creates windows: the toolkit is
// set up once, on the display that DISPLAY names, and stays up for every test
// of the process.
#pragma once

// Call after testing::InitGoogleTest; returns the program's exit status, 2
// when the toolkit did not start within a few attempts (about 8 s).
int RunTestsWithToolkit(int argc, char** argv);
