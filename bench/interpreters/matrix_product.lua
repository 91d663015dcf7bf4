-- The product of two 90 x 90 matrices of floats, ten times.
local n = 90
local a, b, c = {}, {}, {}
for i = 1, n do
    a[i], b[i], c[i] = {}, {}, {}
    for j = 1, n do
        a[i][j] = i + j + 0.0
        b[i][j] = i - j + 0.0
    end
end
for round = 1, 10 do
    for i = 1, n do
        local ai, ci = a[i], c[i]
        for j = 1, n do
            local sum = 0.0
            for k = 1, n do
                sum = sum + ai[k] * b[k][j]
            end
            ci[j] = sum
        end
    end
end
print(c[n][n])
