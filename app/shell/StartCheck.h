#pragma once

// A start that proves itself, for the package test: with TVX_START_CHECK set
// in the environment the program ends as soon as its toolbar window is on
// screen. It prints the start-up folder and any toolbar picture it could not
// load, and ends with 0 when every picture was found, 1 when one was
// missing, 2 when a message box came up first (its text is printed). Without
// the variable nothing changes.
namespace StartCheck {

void armFromEnvironment();

} // namespace StartCheck
