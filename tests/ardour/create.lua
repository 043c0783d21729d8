-- Puts the plug-in on a track with a tone, checks its parameters and its sound, and saves the project.
local project = require "project"

local expected_names = "Wet/Dry, Input Gain, Threshold, Ratio, Attack, Release, Makeup Gain, Freq, Lift, "
    .. "AutoGain Power, sideChain Power, transX Power, OverSampling, Bypass"

-- Threshold 20, Ratio 2, Attack 4 and Release 2, as the positions from 0 to 1 that VST3 deals in.
local settings = { Threshold = 30 / 34, Ratio = 1 / 3, Attack = 3 / 5, Release = 1 / 5 }

local function add_track_with_tone ()
    local track = Session:new_audio_track (2, 2, nil, 1, "Tone", ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()
    local generator = ARDOUR.LuaAPI.new_luaproc (Session, "Test tone")
    track:add_processor_by_index (generator, 0, nil, true)

    local region = project.bounce (track, generator)
    region:to_audioregion ():set_fade_in_active (false)
    region:to_audioregion ():set_fade_out_active (false)
    track:remove_processor (generator, nil, false)
    track:playlist ():add_region (region, Temporal.timepos_t (0), 1, false)
    return track
end

assert (create_session (project.folder, project.name, project.sample_rate), "Ardour cannot create a project")
local track = add_track_with_tone ()

local processor = ARDOUR.LuaAPI.new_plugin (Session, "Trevantix", ARDOUR.PluginType.VST3, "")
assert (not processor:isnil (), "Ardour does not find the plug-in")
track:add_processor_by_index (processor, 0, nil, true)
project.expect_level ("With the defaults", track, processor, -8.03)

local plugin, names = processor:to_insert ():plugin (0), {}

for index = 0, plugin:parameter_count () - 1 do
    local name = plugin:parameter_label (index)
    table.insert (names, name)

    if settings[name] then
        assert (ARDOUR.LuaAPI.set_processor_param (processor, index, settings[name]))
    end
end

print ("Parameters: " .. table.concat (names, ", "))
assert (table.concat (names, ", ") == expected_names, "The parameters are wrong")

sleep (0.2) -- The values reach the plug-in with the engine's next block
project.expect_level ("Compressing", track, processor, project.compressed_db)

assert (Session:save_state ("", false, false, false, false, false) == 0, "Ardour cannot save the project")
close_session ()
