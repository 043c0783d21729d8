-- Opens the saved project and expects the same sound.
local project = require "project"

assert (load_session (project.folder, project.name), "Ardour cannot open the project")

local track = Session:route_by_name ("Tone"):to_track ()
project.expect_level ("Reloaded", track, track:nth_plugin (0), project.compressed_db)
close_session ()
