// How a held key is reported to the program.
#pragma once

// Makes a held key arrive as repeated presses and one release, so a held key never looks
// like several separate releases (Tab would step the keyboard base each time). Safe to
// call often.
void EnableDetectableAutoRepeat();
