#pragma once
// Puts the jig tools' dialogs behind the front assembly's hooks; the program calls it
// once at start-up.
void InstallJigToolForms();
