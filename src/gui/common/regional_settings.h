// The decimal separator of the user's regional settings, read at start and again whenever the
// system announces a change of its regional settings.
#pragma once

// The current decimal separator: the first character of the regional decimal symbol, "." when
// that yields no character.
char DecimalSeparator();

// The separator the regional settings give at this moment, by the same rule.
char RegionalDecimalSeparator();

// Reads the separator now and keeps it current on every locale change of the application.
// Needs an existing QApplication.
void FollowRegionalSettings();
