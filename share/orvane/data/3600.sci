Un émetteur de radio « grandes ondes » émet une onde
hertzienne de fréquence f = 162 kHz.

Célérité des ondes hertziennes dans l'air :
c = 3,00.10^8 m/s.

Quelle est la longueur d'onde lambda de cette onde ?



Un signal modulé en amplitude par une tension
sinusoïdale est observé à l'oscilloscope (figure).
Sensibilité verticale : 1,0 V par division.

Umax et Umin sont les valeurs maximale et minimale de
l'amplitude (enveloppe) du signal modulé.

Quel est le taux de modulation m ?


Un multiplieur, de coefficient k = 0,10 V^-1, reçoit
la porteuse up = Up.cos(2.pi.F.t), avec Up = 5,0 V,
et la tension U0 + Um.cos(2.pi.f.t), avec U0 = 4,0 V
et Um = 2,0 V. Il fournit le signal modulé
u = k.(U0 + Um.cos(2.pi.f.t)).up.

Quelle est la plus grande valeur atteinte par
l'enveloppe du signal modulé ?


Une porteuse est modulée en amplitude par un signal
sinusoïdal. Le spectre de la tension modulée
(figure ci-contre) comporte trois raies, à 196 kHz,
200 kHz et 204 kHz.

Quelle est la fréquence f du signal modulant ?




Le détecteur d'enveloppe ci-contre (diode, R et C)
démodule une porteuse de fréquence F = 500 kHz
modulée par un son de fréquence au plus égale à 1,0 kHz.

Pour que uC suive l'enveloppe, la constante de temps
RC doit être grande devant la période de la porteuse
et petite devant celle du son. On a R = 10 kilohms.

Quelle capacité C faut-il choisir ?

Le circuit d'accord d'un récepteur associe en
parallèle une bobine L = 0,20 mH et un condensateur
de capacité réglable C ; il s'accorde à la fréquence
f = 1/(2.pi.racine(LC)). On veut recevoir un
émetteur « petites ondes » de longueur d'onde
lambda = 300 m. Donnée : c = 3,00.10^8 m/s.

Quelle valeur faut-il donner à C ?


L'antenne d'un récepteur radio capte en même temps
les ondes de nombreux émetteurs, de fréquences
différentes.

Le circuit LC parallèle placé juste après l'antenne,
à condensateur variable, sert à :




Sur l'oscillogramme d'une onde émise par un
émetteur de radio, l'amplitude reste constante,
mais les oscillations se resserrent puis s'espacent
au rythme du son transmis.

Quel procédé cet émetteur utilise-t-il ?




Une conversation téléphonique passe par un satellite
géostationnaire, à 36 000 km d'altitude : chaque
signal monte au satellite, puis redescend vers
l'autre station (trajets supposés verticaux).
Donnée : c = 3,00.10^8 m/s.

Quelle durée sépare au moins la fin d'une question
du début de la réponse entendue ?


On voudrait émettre directement un son de fréquence
1,0 kHz sous forme d'onde hertzienne, sans porteuse.
Une antenne efficace mesure environ lambda/2.
Donnée : c = 3,00.10^8 m/s.

Quelle longueur devrait avoir l'antenne ?
(D'où l'intérêt d'une porteuse de haute fréquence.)




4,86.10^13 m
5,40.10^-4 m
1,85 km
1 850 km






0,50
0,67
3,0
2,0






2,0 V
1,0 V
3,0 V
0,60 V






8,0 kHz
4,0 kHz
196 kHz
200 kHz






22 pF
1,0 µF
4,7 µF
0,010 µF






0,796 nF
0,127 µF
0,127 mF
0,127 nF






choisir un émetteur
démoduler le signal reçu
amplifier le signal reçu
redresser la tension






moduler son amplitude
moduler sa fréquence
amplifier la porteuse
démoduler le signal






0,24 s
4,8.10^-4 s
0,12 s
0,48 s






75 km
150 m
150 km
300 km





