#pragma once

namespace duovex::screens {

// Registers the template of every theme under "Themes/", and the GIF canvas that they share. Call
// it before the theme service starts.
void RegisterThemes();

}  // namespace duovex::screens
