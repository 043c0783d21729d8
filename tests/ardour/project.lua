-- What the two runs of Ardour share.
local project = { folder = os.getenv ("HOME") .. "/project", name = "project", sample_rate = 48000 }

local length = 3 * project.sample_rate

-- Renders the track's first three seconds, up to and including the given processor, into a new region.
function project.bounce (track, processor)
    return track:bounce_range (0, length, ARDOUR.InterThreadInfo (), processor, true, "bounce")
end

-- Bounces the track and checks the RMS level of the last second.
function project.expect_level (what, track, processor, expected_db)
    local count = project.sample_rate
    local memory = ARDOUR.DSP.DspShm (count)
    local audio = project.bounce (track, processor):to_audioregion ():to_readable ()
    assert (audio:read (memory:to_float (0), length - count, count, 0) == count, "The bounce is too short")

    local samples, sum = memory:to_float (0):array (), 0

    for i = 1, count do
        sum = sum + samples[i] ^ 2
    end

    local level_db = 10 * math.log (sum / count, 10)
    print (string.format ("%s: %.2f dBFS, expected %.2f", what, level_db, expected_db))
    assert (math.abs (level_db - expected_db) <= 0.05, "The level is wrong")
end

-- Like the level with the defaults, this comes from the model in tests/processor/ReferenceModel.h.
project.compressed_db = -16.69

return project
