#version 430 core
// Model program: skins animated vertices with the bone buffer, then passes
// the surface frame on for lighting and normal mapping.

layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormVec;
layout (location = 2) in vec4 aColor;
layout (location = 3) in vec2 aTexCoords;
layout (location = 4) in vec3 aTangent;
layout (location = 5) in vec3 aBitangent;
layout (location = 6) in ivec4 aBoneIDs;
layout (location = 7) in vec4 aWeights;
layout (location = 8) in float aHasBone;

const int MAX_BONES_INFLUENCE = 4;

layout (std430, binding = 0) buffer BoneMatrices {
    mat4 finalBonesMatrices[];
};

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat3 normModelMatrix;

out vec3 vertexColor;
out vec3 Norm;
out vec3 FragPos;
out vec2 TexCoords;
out mat3 TBN;

void main()
{
    vertexColor = aColor.rgb;

    vec4 position = vec4(aPos, 1.0);
    vec3 normal = aNormVec;
    vec3 tangent = aTangent;
    vec3 bitangent = aBitangent;
    if (aHasBone > 0.5) {
        position = vec4(0.0);
        normal = vec3(0.0);
        tangent = vec3(0.0);
        bitangent = vec3(0.0);
        // Weights are used as stored, not renormalised. An id outside the
        // buffer is skipped rather than read past its end.
        for (int i = 0; i < MAX_BONES_INFLUENCE; ++i) {
            if (aBoneIDs[i] < 0 || aBoneIDs[i] >= finalBonesMatrices.length())
                continue;
            mat4 bone = finalBonesMatrices[aBoneIDs[i]];
            mat3 turn = mat3(bone);
            position += bone * vec4(aPos, 1.0) * aWeights[i];
            normal += turn * aNormVec * aWeights[i];
            tangent += turn * aTangent * aWeights[i];
            bitangent += turn * aBitangent * aWeights[i];
        }
    }

    gl_Position = projection * view * model * position;
    TexCoords = aTexCoords;
    Norm = normalize(normModelMatrix * normal);
    FragPos = vec3(model * position);

    vec3 T = normalize(vec3(model * vec4(tangent, 0.0)));
    vec3 N = normalize(Norm);
    T = normalize(T - dot(T, N) * N);
    vec3 B = cross(N, T);
    TBN = mat3(T, B, N);
}
