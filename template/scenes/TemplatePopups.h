#pragma once

// Everything the template's popup stack shows: the popup templates of each layer and the names
// the stack takes from the template, and the template records' links to the services above them.
// Called once at start-up; safe to call again.
namespace TemplatePopups {
void Register();
}
