-- The primes below 32,000 in a sieve, thirty times.
local flags = {}
local count
for round = 1, 30 do
    count = 0
    for i = 1, 32000 do flags[i] = true end
    for i = 2, 32000 do
        if flags[i] then
            count = count + 1
            for k = i + i, 32000, i do flags[k] = false end
        end
    end
end
print(count)
