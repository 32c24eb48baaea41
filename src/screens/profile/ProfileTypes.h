#pragma once

namespace pantrova {

// Registers the profile, its avatar and frame pages and the e-mail binding.
void RegisterProfileTypes();

}  // namespace pantrova
