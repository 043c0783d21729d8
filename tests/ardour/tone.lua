-- Ardour cannot import a file without its window, so this processor makes the test signal.
ardour { ["type"] = "dsp", name = "Test tone", description = "1 kHz at half of full scale, on two channels" }

local radians_per_sample, position = 0, 0

function dsp_ioconfig ()
    return { { audio_in = 2, audio_out = 2 } }
end

function dsp_init (sample_rate)
    radians_per_sample = 2 * math.pi * 1000 / sample_rate
end

function dsp_run (_, outputs, length)
    local left, right = outputs[1]:array (), outputs[2]:array ()

    for i = 1, length do
        left[i] = 0.5 * math.sin (radians_per_sample * position)
        right[i] = left[i]
        position = position + 1
    end
end
