#version 430 core
// Model program: up to MAX_LIGHTS lights from the model file, or a white
// head light without them, then the grayscale and pure-colour display modes.

#define MAX_LIGHTS 10

struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
    bool useDiffuseTex;
    bool useSpecularTex;
    bool useNormalTex;
    float alpha;
};

struct Light {
    int type; // 0 directional, 1 point, 2 spot
    vec3 color;
    vec3 position;
    vec3 direction;
    float constant;
    float linear;
    float quadratic;
    float cutOff;      // cosines of the cone angles
    float outerCutOff;
};

in vec3 vertexColor;
in vec3 Norm;
in vec3 FragPos;
in vec2 TexCoords;
in mat3 TBN;

out vec4 FragColor;

uniform vec3 viewPos;
uniform Material material;
uniform Light lights[MAX_LIGHTS];
uniform int lightCount;
uniform sampler2D diffuseSampler;
uniform sampler2D specularSampler;
uniform sampler2D normalSampler;
uniform bool grayValueMode;
uniform bool pureColorMode;

vec3 getCorrectedNormal()
{
    if (!material.useNormalTex)
        return normalize(Norm);
    vec3 n = normalize(texture(normalSampler, TexCoords).rgb * 2.0 - 1.0);
    return normalize(TBN * n);
}

vec3 calculateLightContribution(Light light, vec3 N, vec3 V, vec3 diffuseColor, vec3 specularColor)
{
    vec3 ambient = light.color * 0.2 * material.ambient * diffuseColor;

    // An unknown light type lights nothing rather than reading an unset direction.
    vec3 L = vec3(0.0);
    float attenuation = 1.0;
    float spot = 1.0;
    if (light.type == 0) {
        L = normalize(-light.direction);
    } else if (light.type == 1 || light.type == 2) {
        vec3 toLight = light.position - FragPos;
        float d = length(toLight);
        L = normalize(toLight);
        attenuation = 1.0 / (light.constant + light.linear * d + light.quadratic * d * d);
        if (light.type == 2) {
            float theta = dot(L, normalize(-light.direction));
            spot = clamp((theta - light.outerCutOff) / (light.cutOff - light.outerCutOff), 0.0, 1.0);
        }
    } else {
        return vec3(0.0);
    }

    vec3 diffuse = light.color * max(dot(N, L), 0.0) * material.diffuse * diffuseColor;
    vec3 H = normalize(L + V);
    vec3 specular = light.color * pow(max(dot(N, H), 0.0), material.shininess * 4.0) * specularColor;
    return ambient * attenuation + (diffuse + specular) * attenuation * spot;
}

vec3 calculateDefaultLighting(vec3 N, vec3 V, vec3 diffuseColor, vec3 specularColor)
{
    vec3 L = V; // a head light shines along the view
    vec3 matAmbient = length(material.ambient) < 1e-6 ? vec3(0.2) : material.ambient;
    vec3 matDiffuse = length(material.diffuse) < 1e-6 ? vec3(0.8) : material.diffuse;
    float shininess = material.shininess <= 0.0 ? 32.0 : material.shininess;

    vec3 ambient = matAmbient * diffuseColor;
    vec3 diffuse = max(dot(N, L), 0.0) * matDiffuse * diffuseColor;
    vec3 specular = pow(max(dot(V, reflect(-L, N)), 0.0), shininess) * specularColor;
    return ambient + diffuse + specular;
}

void main()
{
    vec3 N = getCorrectedNormal();
    vec3 V = normalize(viewPos - FragPos);

    vec4 diffuseTexel = material.useDiffuseTex ? texture(diffuseSampler, TexCoords) : vec4(vertexColor, 1.0);
    vec3 diffuseColor = diffuseTexel.rgb;
    vec3 specularColor = material.useSpecularTex ? texture(specularSampler, TexCoords).rgb : material.specular;
    float textureAlpha = material.useDiffuseTex ? diffuseTexel.a : 1.0;

    vec3 color = vec3(0.0);
    if (lightCount > 0 && lightCount <= MAX_LIGHTS) {
        for (int i = 0; i < lightCount; ++i)
            color += calculateLightContribution(lights[i], N, V, diffuseColor, specularColor);
    } else {
        color = calculateDefaultLighting(N, V, diffuseColor, specularColor);
    }

    if (grayValueMode)
        color = vec3(vertexColor.r);
    if (pureColorMode) {
        float brightness = dot(color, vec3(0.299, 0.587, 0.114));
        color = vertexColor * brightness;
    }

    // Thin translucent surfaces stay visible where they are lit brightly.
    float alpha = material.alpha * textureAlpha;
    if (material.alpha < 0.95)
        alpha = max(alpha, clamp(length(color) * 1.5, 0.0, 1.0));

    FragColor = vec4(color, alpha);
}
